# cmake -DSTAGE=folder -DOUT=file.nsh -P uninstall_list.cmake: the uninstaller's
# list of what the installer puts into the program's folder, made from the
# folder itself, so that uninstalling removes exactly that and leaves whatever
# else the user keeps there.
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
set(lines "")
set(folders "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" name "${file}")
  string(APPEND lines "  Delete \"$INSTDIR\\${name}\"\n")
  get_filename_component(folder "${file}" DIRECTORY)
  if(folder)
    list(APPEND folders "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" name "${folder}")
  string(APPEND lines "  RMDir \"$INSTDIR\\${name}\"\n")
endforeach()
file(WRITE ${OUT} "${lines}")
