#include "vcl/Printers.h"
