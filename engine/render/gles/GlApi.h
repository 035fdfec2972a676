// The GLES 2 calls the renderer makes, as a table of functions: the linked library's, or another table
// (a benchmark's that counts calls without executing them).
#pragma once

#include <GLES2/gl2.h>

namespace eng {

struct GlApi {
    decltype(&glActiveTexture) activeTexture;
    decltype(&glAttachShader) attachShader;
    decltype(&glBindAttribLocation) bindAttribLocation;
    decltype(&glBindBuffer) bindBuffer;
    decltype(&glBindTexture) bindTexture;
    decltype(&glBlendFunc) blendFunc;
    decltype(&glBufferData) bufferData;
    decltype(&glClear) clear;
    decltype(&glClearColor) clearColor;
    decltype(&glCompileShader) compileShader;
    decltype(&glCreateProgram) createProgram;
    decltype(&glCreateShader) createShader;
    decltype(&glDeleteBuffers) deleteBuffers;
    decltype(&glDeleteProgram) deleteProgram;
    decltype(&glDeleteShader) deleteShader;
    decltype(&glDeleteTextures) deleteTextures;
    decltype(&glDisable) disable;
    decltype(&glDrawElements) drawElements;
    decltype(&glEnable) enable;
    decltype(&glEnableVertexAttribArray) enableVertexAttribArray;
    decltype(&glGenBuffers) genBuffers;
    decltype(&glGenTextures) genTextures;
    decltype(&glGetIntegerv) getIntegerv;
    decltype(&glGetProgramInfoLog) getProgramInfoLog;
    decltype(&glGetProgramiv) getProgramiv;
    decltype(&glGetShaderInfoLog) getShaderInfoLog;
    decltype(&glGetShaderiv) getShaderiv;
    decltype(&glGetString) getString;
    decltype(&glGetUniformLocation) getUniformLocation;
    decltype(&glLinkProgram) linkProgram;
    decltype(&glPixelStorei) pixelStorei;
    decltype(&glShaderSource) shaderSource;
    decltype(&glTexImage2D) texImage2D;
    decltype(&glTexParameteri) texParameteri;
    decltype(&glUniform1i) uniform1i;
    decltype(&glUniform4f) uniform4f;
    decltype(&glUseProgram) useProgram;
    decltype(&glVertexAttribPointer) vertexAttribPointer;
    decltype(&glViewport) viewport;
};

// The calls of the GLES 2 library the program is linked with; they act on the context current on the
// calling thread.
[[nodiscard]] const GlApi& linkedGl();

}  // namespace eng
