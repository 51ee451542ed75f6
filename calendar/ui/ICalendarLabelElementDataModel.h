// The label catalogue behind the calendar panel's label tree.
#pragma once

#include "DovaroCalendarID.h"
#include "ILabelElementDataModelT.h"

typedef LabelElementDataNode CalendarLabelElementDataNode;

class ICalendarLabelElementDataModel : public ILabelElementDataModelT<IID_ICALENDARLABELELEMENTDATAMODEL.Get()> {};
