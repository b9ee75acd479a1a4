/*
 * Applies macro(extra, argument) to each argument in turn, by making the preprocessor rescan its
 * own output; an empty list gives nothing.
 */
#pragma once
// A for-each over macro arguments (up to 256), used by the field and enum declarations.
#define ENG_PP_PARENS ()
// Each level quadruples the rescans: 4 * 4 * 4 * 4 = 256.
#define ENG_PP_EXPAND(...) ENG_PP_EXPAND4(ENG_PP_EXPAND4(ENG_PP_EXPAND4(ENG_PP_EXPAND4(__VA_ARGS__))))
#define ENG_PP_EXPAND4(...) ENG_PP_EXPAND3(ENG_PP_EXPAND3(ENG_PP_EXPAND3(ENG_PP_EXPAND3(__VA_ARGS__))))
#define ENG_PP_EXPAND3(...) ENG_PP_EXPAND2(ENG_PP_EXPAND2(ENG_PP_EXPAND2(ENG_PP_EXPAND2(__VA_ARGS__))))
#define ENG_PP_EXPAND2(...) ENG_PP_EXPAND1(ENG_PP_EXPAND1(ENG_PP_EXPAND1(ENG_PP_EXPAND1(__VA_ARGS__))))
#define ENG_PP_EXPAND1(...) __VA_ARGS__

#define ENG_PP_FOR_EACH(macro, extra, ...) __VA_OPT__(ENG_PP_EXPAND(ENG_PP_FOR_EACH_HELPER(macro, extra, __VA_ARGS__)))
// A macro cannot expand inside itself, so the name and its parentheses are left apart for the next
// rescan to join.
#define ENG_PP_FOR_EACH_HELPER(macro, extra, a1, ...) \
    macro(extra, a1) __VA_OPT__(ENG_PP_FOR_EACH_AGAIN ENG_PP_PARENS(macro, extra, __VA_ARGS__))
#define ENG_PP_FOR_EACH_AGAIN() ENG_PP_FOR_EACH_HELPER
