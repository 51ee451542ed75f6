// The template registration record: what a plug-in's upload dialog gathered
// and hands to the base plug-in (IDovaroUtils::SendCalendarTemplateRegistration
// and SendTemplateRegistration), which does the transfer. A value record.
#pragma once

#include <map>

#include "HostTypes.h"
#include "PMString.h"

class DovaroTemplateRegInfo {
public:
    DovaroTemplateRegInfo() = default;
    DovaroTemplateRegInfo(const DovaroTemplateRegInfo&) = default;
    DovaroTemplateRegInfo& operator=(const DovaroTemplateRegInfo& other) {
        if (this == &other) return *this;
        dealerID = other.dealerID;
        address = other.address;
        formTypeKey = other.formTypeKey;
        company = other.company;
        templateName = other.templateName;
        inputWay = other.inputWay;
        secondFlag = other.secondFlag;
        firstAccount = other.firstAccount;
        secondAccount = other.secondAccount;
        formTypes.clear();
        formTypes = other.formTypes;
        return *this;
    }
    virtual ~DovaroTemplateRegInfo() {}

    PMString dealerID;
    PMString address;      // base address of the upload server
    PMString formTypeKey;  // key of the chosen form type (category)
    PMString company;
    PMString templateName;
    int16 inputWay = 0;    // 1 = yes
    int16 secondFlag = 0;  // handed to the base plug-in only
    PMString firstAccount;
    PMString secondAccount;
    std::map<PMString, PMString> formTypes;  // key -> shown name
};
