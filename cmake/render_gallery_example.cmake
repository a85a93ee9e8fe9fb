# Runs one gallery program off-screen in a directory of its own and keeps
# its picture at OUTPUT: the file PICTURE that the program writes, or else
# the snapshot of its window. Fails when the program fails, or when the
# picture or one of FILES is missing.
#   cmake -DPROGRAM=... -DWORK_DIR=... -DOUTPUT=... [-DPICTURE=...] [-DFILES=a|b] -P this
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE ${OUTPUT})
set(ENV{VELMOR_DISPLAY} headless)
if(PICTURE)
  unset(ENV{VELMOR_SNAPSHOT})
else()
  set(ENV{VELMOR_SNAPSHOT} ${OUTPUT})
endif()
execute_process(COMMAND ${PROGRAM}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status
  OUTPUT_FILE ${WORK_DIR}/output.txt
  ERROR_FILE ${WORK_DIR}/errors.txt
  TIMEOUT 300)
if(NOT status EQUAL 0)
  file(READ ${WORK_DIR}/errors.txt errors)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}:\n${errors}")
endif()
if(PICTURE)
  if(NOT EXISTS ${WORK_DIR}/${PICTURE})
    message(FATAL_ERROR "${PROGRAM} wrote no ${PICTURE}")
  endif()
  file(COPY_FILE ${WORK_DIR}/${PICTURE} ${OUTPUT})
endif()
if(NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "${PROGRAM} left no picture (its window was never shown)")
endif()
string(REPLACE "|" ";" FILES "${FILES}")
foreach(f IN LISTS FILES)
  set(size 0)
  if(EXISTS ${WORK_DIR}/${f})
    file(SIZE ${WORK_DIR}/${f} size)
  endif()
  if(size EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} wrote no ${f}")
  endif()
endforeach()
