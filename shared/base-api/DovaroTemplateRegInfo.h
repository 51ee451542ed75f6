// A template offered to the service: who offers it, where it goes, its
// category and names, and the upload account, as the upload dialog edits it
// and IDovaroUtils::SendCalendarTemplateRegistration (or the label
// plug-in's SendTemplateRegistration) sends it. Copies copy every member.
#pragma once

#include <map>

#include "HostTypes.h"
#include "PMString.h"

class DovaroTemplateRegInfo {
public:
    DovaroTemplateRegInfo() = default;
    DovaroTemplateRegInfo(const DovaroTemplateRegInfo&) = default;
    DovaroTemplateRegInfo& operator=(const DovaroTemplateRegInfo&) = default;
    virtual ~DovaroTemplateRegInfo() = default;

    PMString dealerID;
    PMString serverAddress;
    PMString categoryKey;  // a key of categories
    PMString firstName;
    PMString secondName;
    int16 optionFlag = 0;  // 1 when the dialog's check box is checked
    int16 reservedFlag = 0;
    // The upload account, as the base plug-in gives it; never shown.
    PMString firstAccountText;
    PMString secondAccountText;
    std::map<PMString, PMString> categories;  // category key -> shown name
};
