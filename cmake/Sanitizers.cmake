# torvane_sanitize(<target>): AddressSanitizer + UndefinedBehaviorSanitizer on
# one target when TORVANE_SANITIZE is on (torvane_warnings applies it to every
# target of the project).
function(torvane_sanitize target)
  if(TORVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    else()
      target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
  endif()
endfunction()
