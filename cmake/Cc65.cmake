# Assembles the 6502 programs of a folder with cc65's ca65 and ld65 at build time.
#   brickwright_assemble_6502(<target> <source folder> <output folder>)
# Each <name>.s becomes <output folder>/<name>.bin, linked with <name>.cfg when that exists beside
# it, else with flat64k.cfg of the same folder (a 64 KiB image of the whole address space).
find_program(CA65 ca65 REQUIRED)
find_program(LD65 ld65 REQUIRED)

function(brickwright_assemble_6502 target source_dir output_dir)
  file(GLOB programs CONFIGURE_DEPENDS ${source_dir}/*.s)
  file(GLOB includes CONFIGURE_DEPENDS ${source_dir}/*.inc)
  set(outputs)
  foreach(program ${programs})
    get_filename_component(name ${program} NAME_WE)
    set(config ${source_dir}/${name}.cfg)
    if(NOT EXISTS ${config})
      set(config ${source_dir}/flat64k.cfg)
    endif()
    set(object ${output_dir}/${name}.o)
    set(binary ${output_dir}/${name}.bin)
    add_custom_command(
      OUTPUT ${binary}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${CA65} -I ${source_dir} -o ${object} ${program}
      COMMAND ${LD65} -C ${config} -o ${binary} ${object}
      DEPENDS ${program} ${config} ${includes}
      COMMENT "Assembling ${name}.s"
      VERBATIM)
    list(APPEND outputs ${binary})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
