# Every target builds with -Wall -Wextra and must stay free of warnings.
add_compile_options(-Wall -Wextra -Winvalid-pch)
