# Joins the library's objects into one object in which the library's own
# calls of its public routines are bound to the library's definitions.
#
# A public routine (velini, erase, setvlt, ...) is an exported, interposable
# symbol: left alone, a program that defines a function of the same name
# (ncurses exports `erase`) would have its function called from inside the
# library, in a shared build through the symbol lookup and in a static build
# because the linker takes the program's definition first. Here each public
# routine's definition is renamed to a local symbol, so that every call
# inside the object goes to it, and the public name is added back as a weak
# global alias of the same code: callers outside find it as before, and a
# program's own definition of the name wins only for the program's calls.
#
# Every other symbol of hidden visibility (the state record's globals, the
# internal routines) is made local to the object, so that neither library
# exports it: a program with a global `nthreads` of its own links with the
# static library too. The public routines are also written to a version
# script, with which the shared library exports them and nothing else.
#
# Input:  -DLINKER=ld -DOBJCOPY=objcopy -DREADELF=readelf
#         -DOBJECT_LIST=file with one object path a line -DOUTPUT=bound.o
#         -DVERSION_SCRIPT=exports.map -DVERSION_NODE=VELMOR_10
cmake_minimum_required(VERSION 3.25)

foreach(var LINKER OBJCOPY READELF OBJECT_LIST OUTPUT VERSION_SCRIPT VERSION_NODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "bind_internal_calls: ${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bind_internal_calls: ${ARGN}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(STRINGS "${OBJECT_LIST}" objects)
set(joined "${OUTPUT}.joined.o")
set(renamed "${OUTPUT}.renamed.o")
run(${LINKER} -r -o "${joined}" ${objects})

# Public routines: defined global functions of default visibility.
run(${READELF} -sW "${joined}")
string(REPLACE "\n" ";" lines "${run_output}")
set(public "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *[0-9]+: +[0-9a-f]+ +[0-9]+ +FUNC +GLOBAL +DEFAULT +[0-9]+ +([A-Za-z_][A-Za-z0-9_]*)$")
    list(APPEND public "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT public)
  message(FATAL_ERROR "bind_internal_calls: no public routine found in ${joined}")
endif()

set(rename_args "")
foreach(name IN LISTS public)
  list(APPEND rename_args "--redefine-sym=${name}=${name}.velmor")
endforeach()
run(${OBJCOPY} ${rename_args} "${joined}" "${renamed}")

# Section names by index, for the places of the aliases.
run(${READELF} -SW "${renamed}")
string(REPLACE "\n" ";" lines "${run_output}")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *\\[ *([0-9]+)\\] +([^ ]+) ")
    set(section_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()

run(${READELF} -sW "${renamed}")
string(REPLACE "\n" ";" lines "${run_output}")
set(bind_args "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *[0-9]+: +([0-9a-f]+) +[0-9]+ +FUNC +GLOBAL +DEFAULT +([0-9]+) +([A-Za-z_][A-Za-z0-9_]*)\\.velmor$")
    set(value "${CMAKE_MATCH_1}")
    set(section "${section_${CMAKE_MATCH_2}}")
    set(name "${CMAKE_MATCH_3}")
    list(APPEND bind_args "--localize-symbol=${name}.velmor"
         "--add-symbol=${name}=${section}:0x${value},weak,function")
  endif()
endforeach()
run(${OBJCOPY} --localize-hidden ${bind_args} "${renamed}" "${OUTPUT}")
file(REMOVE "${joined}" "${renamed}")

list(SORT public)
list(JOIN public ";\n    " exported)
file(WRITE "${VERSION_SCRIPT}.new" "${VERSION_NODE} {\n  global:\n    ${exported};\n  local:\n    *;\n};\n")
file(COPY_FILE "${VERSION_SCRIPT}.new" "${VERSION_SCRIPT}" ONLY_IF_DIFFERENT)
file(REMOVE "${VERSION_SCRIPT}.new")
