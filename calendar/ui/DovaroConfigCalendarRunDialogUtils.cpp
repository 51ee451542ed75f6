/*
 * Instantiates the shared text-dialog template with this dialog's interfaces, record and resource
 * ID; the macro then lets the object model create the class by implementation ID.
 */
#include "IDovaroConfigCalendarRunDialogUtils.h"
#include "PlugIn.h"

class DovaroConfigCalendarRunDialogUtils
    : public RunDialogTextUtils<IDovaroConfigCalendarRunDialogUtils, IDovaroConfigCalendarRunDialogData,
                                DovaroCalendarConfigSet, kDovaroCalendarPluginID.Get(),
                                kDovaroConfigCalendarDialogRsrcID> {
public:
    using RunDialogTextUtils::RunDialogTextUtils;
};

CREATE_PMINTERFACE(DovaroConfigCalendarRunDialogUtils, kDovaroConfigCalendarRunDialogUtilsImpl);
