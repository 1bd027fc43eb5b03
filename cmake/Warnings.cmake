# Project-wide warning set, applied per target, with the sanitizers when they are on.
function(torvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  torvane_sanitize(${target})
endfunction()
