#include "Frame/MainFrm.h"
#include "Panes/PropertyWnd.h"
