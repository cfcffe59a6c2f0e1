# The embedding step: every file under config/ and data/ is compiled into the
# program with the assembler's .incbin, and a table maps each relative path to
# its bytes. `embeddedGameFiles()` hands the table to the program.

function(bv_embed_game_files target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/config/* ${CMAKE_SOURCE_DIR}/data/*)
  list(SORT files)
  set(dir ${CMAKE_BINARY_DIR}/embedded)
  set(asm "    .section .rodata\n")
  set(table "")
  set(decls "")
  set(i 0)
  foreach(f IN LISTS files)
    string(APPEND asm "    .balign 16\n    .global bv_embed_${i}\nbv_embed_${i}:\n    .incbin \"${CMAKE_SOURCE_DIR}/${f}\"\n    .global bv_embed_${i}_end\nbv_embed_${i}_end:\n    .byte 0\n")
    string(APPEND decls "extern \"C\" const char bv_embed_${i}[], bv_embed_${i}_end[];\n")
    string(APPEND table "    {\"${f}\", {bv_embed_${i}, static_cast<size_t>(bv_embed_${i}_end - bv_embed_${i})}},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND asm "    .section .note.GNU-stack,\"\",@progbits\n")
  if(i EQUAL 0)
    set(body "std::span<const platform::host::EmbeddedFile> embeddedGameFiles() { return {}; }\n")
  else()
    set(body "namespace {\nconst platform::host::EmbeddedFile kFiles[] = {\n${table}};\n}\n
std::span<const platform::host::EmbeddedFile> embeddedGameFiles() { return kFiles; }\n")
  endif()
  file(CONFIGURE OUTPUT ${dir}/files.S CONTENT "${asm}")
  file(CONFIGURE OUTPUT ${dir}/files.cpp CONTENT
"#include <span>\n#include \"platform/host/EmbeddedFiles.h\"\n${decls}
${body}")
  add_library(${target} STATIC ${dir}/files.S ${dir}/files.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(deps "")
  foreach(f IN LISTS files)
    list(APPEND deps ${CMAKE_SOURCE_DIR}/${f})
  endforeach()
  set_source_files_properties(${dir}/files.S PROPERTIES OBJECT_DEPENDS "${deps}")
endfunction()
