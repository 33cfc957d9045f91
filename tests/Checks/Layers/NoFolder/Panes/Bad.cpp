#include "KivView.h"
