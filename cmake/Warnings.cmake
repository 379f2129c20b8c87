# Every target builds with -Wall -Wextra and stays free of warnings: a warning fails the build
# (KELVANA_WERROR=OFF only to look at several warnings at once).
option(KELVANA_WERROR "Treat compiler warnings as errors" ON)
add_compile_options(-Wall -Wextra -Winvalid-pch)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${KELVANA_WERROR})
