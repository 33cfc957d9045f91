constexpr unsigned kStringLocal {106};
