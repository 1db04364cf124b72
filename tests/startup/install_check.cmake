# Installs the build into a fresh prefix and checks that the program, its
# icon and its desktop entry are there.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ended with ${status}")
endif()
foreach(file bin/lexivane
             share/applications/lexivane.desktop
             share/icons/hicolor/256x256/apps/lexivane.png
             share/icons/hicolor/scalable/apps/lexivane.svg)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/lexivane.desktop" entry)
set(entry "\n${entry}")
foreach(line "[Desktop Entry]" "Type=Application" "Name=Lexivane" "Exec=lexivane %f"
             "Icon=lexivane" "Categories=Education")
  string(FIND "${entry}" "\n${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
