# The play-through through the host's sound, resources and files folder: the Java host classes of play/
# (compiled against the host above), the generated resources packed as an app's assets into a jar on the
# class path, the replay of the same script with the recording backend, and the tests that run them.
set(PLAY_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/play-classes)
file(GLOB_RECURSE PLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/play/*.java)
add_custom_command(
  OUTPUT ${PLAY_CLASSES}/compiled.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAY_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -cp ${HOST_CLASSES} -d ${PLAY_CLASSES} ${PLAY_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${PLAY_CLASSES}/compiled.stamp
  DEPENDS ${PLAY_SOURCES} ${HOST_CLASSES}/compiled.stamp
  COMMENT "Compiling the Java test host's sound and files classes")

set(PLAY_PACK ${CMAKE_CURRENT_BINARY_DIR}/pack)
set(PLAY_ASSETS ${CMAKE_CURRENT_BINARY_DIR}/furnelle-assets.jar)
add_custom_command(
  OUTPUT ${PLAY_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PLAY_PACK}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${FURNELLE_RESOURCE_DIR} ${PLAY_PACK}/assets
  COMMAND ${CMAKE_COMMAND} -E chdir ${PLAY_PACK} ${CMAKE_COMMAND} -E tar cf ${PLAY_ASSETS} --format=zip assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PLAY_PACK}
  DEPENDS ${CMAKE_BINARY_DIR}/tools/artgen/content.stamp
  COMMENT "Packing the generated resources as the test host's assets")
# The partial sound class, compiled against the full one so that the test host still builds.
set(PARTIAL_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/partial-classes)
file(GLOB_RECURSE PARTIAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/partial/*.java)
add_custom_command(
  OUTPUT ${PARTIAL_CLASSES}/compiled.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PARTIAL_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${PARTIAL_CLASSES} ${PARTIAL_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${PARTIAL_CLASSES}/compiled.stamp
  DEPENDS ${PARTIAL_SOURCES}
  COMMENT "Compiling the Java test host's partial sound class")
add_custom_target(furnelle_play_host ALL DEPENDS ${PLAY_CLASSES}/compiled.stamp ${PARTIAL_CLASSES}/compiled.stamp
                                                 ${PLAY_ASSETS})
add_dependencies(furnelle_play_host furnelle_host_classes content)

add_executable(play_replay play_replay.cpp)
furnelle_warnings(play_replay)
target_link_libraries(play_replay PRIVATE game engine)

# play: every answer good; partial: a sound class with two methods; the faults: a relative, an unwritable
# and an empty folder, a picture whose read throws, one that comes back empty, sound calls that throw.
# A cross build runs the replay through the emulator, as it runs the target's java.
set(PLAY_REPLAY ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:play_replay>)
foreach(mode play partial relative unwritable empty)
  set(classpath ${PLAY_CLASSES}:${HOST_CLASSES}:${PLAY_ASSETS})
  if(mode STREQUAL "partial")
    set(classpath ${PARTIAL_CLASSES}:${classpath})
  endif()
  add_test(NAME jvm_host_${mode}
           COMMAND ${CMAKE_COMMAND} "-DJAVA=${FURNELLE_JAVA}" "-DCLASSPATH=${classpath}"
                   -DLIBRARY=$<TARGET_FILE:furnelle> "-DREPLAY=${PLAY_REPLAY}"
                   -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/play_script.txt -DWORK=${CMAKE_CURRENT_BINARY_DIR}/work-${mode}
                   -DMODE=${mode} -DPRELOAD=${HOST_PRELOAD} -P ${CMAKE_CURRENT_SOURCE_DIR}/RunPlayThrough.cmake)
  set_tests_properties(jvm_host_${mode} PROPERTIES LABELS jvm TIMEOUT 240)
endforeach()
