static const int kStringLocal = 106;
