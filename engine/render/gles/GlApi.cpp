/*
 * Fills the renderer's function table with the GLES 2 entry points the program is linked with and
 * hands out a reference to it. Callers go through the table's pointers, so a table with other
 * functions can stand in without changes to the drawing code.
 */
#include "engine/render/gles/GlApi.h"

namespace eng {

const GlApi& linkedGl() {
    // Built once, on the first call, and thread-safe as a function-local static. Designated
    // initialisers must follow the order of the members in GlApi, and a member left out here would
    // be a null pointer that crashes when called.
    static const GlApi api{
        .activeTexture = &glActiveTexture,
        .attachShader = &glAttachShader,
        .bindAttribLocation = &glBindAttribLocation,
        .bindBuffer = &glBindBuffer,
        .bindTexture = &glBindTexture,
        .blendFunc = &glBlendFunc,
        .bufferData = &glBufferData,
        .clear = &glClear,
        .clearColor = &glClearColor,
        .compileShader = &glCompileShader,
        .createProgram = &glCreateProgram,
        .createShader = &glCreateShader,
        .deleteBuffers = &glDeleteBuffers,
        .deleteProgram = &glDeleteProgram,
        .deleteShader = &glDeleteShader,
        .deleteTextures = &glDeleteTextures,
        .disable = &glDisable,
        .drawElements = &glDrawElements,
        .enable = &glEnable,
        .enableVertexAttribArray = &glEnableVertexAttribArray,
        .genBuffers = &glGenBuffers,
        .genTextures = &glGenTextures,
        .getIntegerv = &glGetIntegerv,
        .getProgramInfoLog = &glGetProgramInfoLog,
        .getProgramiv = &glGetProgramiv,
        .getShaderInfoLog = &glGetShaderInfoLog,
        .getShaderiv = &glGetShaderiv,
        .getString = &glGetString,
        .getUniformLocation = &glGetUniformLocation,
        .linkProgram = &glLinkProgram,
        .pixelStorei = &glPixelStorei,
        .shaderSource = &glShaderSource,
        .texImage2D = &glTexImage2D,
        .texParameteri = &glTexParameteri,
        .uniform1i = &glUniform1i,
        .uniform4f = &glUniform4f,
        .useProgram = &glUseProgram,
        .vertexAttribPointer = &glVertexAttribPointer,
        .viewport = &glViewport,
    };
    return api;
}

}  // namespace eng
