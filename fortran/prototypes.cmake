# Writes the C prototypes that gfortran makes of the module's interfaces:
# the interface bodies are compiled as external procedures of their own.
#   cmake -DCOMPILER=gfortran -DMODULE=velmor.f90 -DOUTPUT=prototypes.h -P this
file(READ ${MODULE} text)
string(FIND "${text}" "\n  interface\n" start)
string(FIND "${text}" "\n  end interface\n" end)
if(start LESS 0 OR end LESS start)
  message(FATAL_ERROR "${MODULE}: no interface block found")
endif()
math(EXPR start "${start} + 12")
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${text}" ${start} ${length} bodies)
get_filename_component(dir ${OUTPUT} DIRECTORY)
file(WRITE ${dir}/velmor_interfaces.f90 "${bodies}\n")
execute_process(COMMAND ${COMPILER} -fsyntax-only -fc-prototypes-external
    ${dir}/velmor_interfaces.f90
  OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMPILER} could not read the interfaces:\n${errors}")
endif()
