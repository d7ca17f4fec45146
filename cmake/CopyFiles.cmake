# cmake -DFROM=DIR -DTO=DIR -DFILES="a|b/c" -P CopyFiles.cmake: copies each file, relative to FROM, to
# the same place under TO.
string(REPLACE "|" ";" _files "${FILES}")
foreach(_file ${_files})
  get_filename_component(_dir ${TO}/${_file} DIRECTORY)
  file(MAKE_DIRECTORY ${_dir})
  file(COPY_FILE ${FROM}/${_file} ${TO}/${_file})
endforeach()
