# Installs the build into PREFIX and checks the installed tree: the install
# folder holds exactly the staged files, the desktop files are in place and
# valid, and the installed program answers without a display.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DSTAGE=... [-DDESKTOP_FILE_VALIDATE=...]
#         [-DAPPSTREAMCLI=...] -P CheckInstall.cmake

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    string(JOIN " " command ${ARGN})
    fail("${command} failed (${status}):\n${out}${err}")
  endif()
endfunction()

# The files under a folder, relative to it, each with its checksum.
function(tree_sums folder result)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(sums)
  foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} sum)
    list(APPEND sums "${file} ${sum}")
  endforeach()
  set(${result} "${sums}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

foreach(folder quillomet icons)
  tree_sums(${STAGE}/share/${folder} staged)
  tree_sums(${PREFIX}/share/${folder} installed)
  if(NOT staged STREQUAL installed)
    string(REPLACE ";" "\n  " staged "${staged}")
    string(REPLACE ";" "\n  " installed "${installed}")
    fail("share/${folder} differs from the staging folder.\nstaged:\n  ${staged}\ninstalled:\n  ${installed}")
  endif()
endforeach()

foreach(file bin/quillomet bin/quillomet-draft share/man/man1/quillomet-draft.1.gz share/doc/quillomet/values.md
             share/applications/quillomet.desktop share/applications/quillomet-draft.desktop
             share/metainfo/org.quillomet.quillomet.metainfo.xml share/man/man1/quillomet.1.gz
             share/doc/quillomet/copyright share/doc/quillomet/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()

# The installed program finds nothing it needs a display for.
run(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ${PREFIX}/bin/quillomet --version)
# The values find the installed season beside the program (and no user's copies).
run(${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/no-user-data
    ${PREFIX}/bin/quillomet-draft values --csv ${PREFIX}/values.csv)
# A draft made and picked from the installed program, in a data folder of its own.
run(${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/user-data ${PREFIX}/bin/quillomet-draft new installed)
run(${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/user-data ${PREFIX}/bin/quillomet-draft list)

if(DESKTOP_FILE_VALIDATE)
  run(${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/quillomet.desktop
      ${PREFIX}/share/applications/quillomet-draft.desktop)
endif()
if(APPSTREAMCLI)
  run(${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/org.quillomet.quillomet.metainfo.xml)
endif()
