// Compiled with the include folders of calendar_data: a data file that reaches
// up to the generator must not find its header.
#include "CalendarWizardDataInfo.h"
#include "CalendarVeliModel.h"
