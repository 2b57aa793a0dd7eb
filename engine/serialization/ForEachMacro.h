#pragma once
// FG_FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c), for up to 64 arguments.

#define FG_EXPAND(...) __VA_ARGS__
#define FG_PARENS ()
#define FG_EXPAND4(...) FG_EXPAND3(FG_EXPAND3(FG_EXPAND3(FG_EXPAND3(__VA_ARGS__))))
#define FG_EXPAND3(...) FG_EXPAND2(FG_EXPAND2(FG_EXPAND2(FG_EXPAND2(__VA_ARGS__))))
#define FG_EXPAND2(...) FG_EXPAND1(FG_EXPAND1(FG_EXPAND1(FG_EXPAND1(__VA_ARGS__))))
#define FG_EXPAND1(...) __VA_ARGS__

#define FG_FOR_EACH(macro, ...) __VA_OPT__(FG_EXPAND4(FG_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define FG_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(FG_FOR_EACH_AGAIN FG_PARENS(macro, __VA_ARGS__))
#define FG_FOR_EACH_AGAIN() FG_FOR_EACH_HELPER
