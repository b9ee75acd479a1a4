# A short bench run: its last line must be one JSON object holding every figure, with no error. Speed is the
# bench's own business, so no figure is compared with anything.
execute_process(COMMAND ${DRIVE} bench --level-seconds 2 --launches 1 --levels 1 --background-seconds 1
                OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the bench failed (${result}):\n${output}")
endif()
string(STRIP "${output}" output)
string(REGEX REPLACE "^.*\n" "" last "${output}")
string(JSON type ERROR_VARIABLE error TYPE "${last}")
if(error OR NOT type STREQUAL "OBJECT")
  message(FATAL_ERROR "the last line is no JSON object: ${last}")
endif()
foreach(key draw_calls triangles fps frame_cpu_ms bare_physics_ms first_frame_ms first_level_ms peak_rss_mib toys
            background_cpu_share rss_1_levels_mib)
  string(JSON value ERROR_VARIABLE error GET "${last}" ${key})
  if(error)
    message(FATAL_ERROR "the last line has no '${key}': ${last}")
  endif()
endforeach()
string(JSON errors GET "${last}" errors)
if(NOT errors EQUAL 0)
  message(FATAL_ERROR "the bench counted ${errors} errors: ${output}")
endif()
