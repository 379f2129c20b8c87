# -DKELVANA_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# a finding of either ends the program with a report, so a test run fails on it.
option(KELVANA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KELVANA_SANITIZE)
  set(kelvana_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # GCC's uninitialised-use analysis gives false alarms on sanitized code.
  add_compile_options(${kelvana_sanitizers} -Wno-maybe-uninitialized)
  add_link_options(${kelvana_sanitizers})
endif()
