inline constexpr int kStringFirst = 105;
inline constexpr int kStringSecond = 106;
