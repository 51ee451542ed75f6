// A login to the print service: where the login goes, the user ID and the
// password as typed. The base plug-in reads the members in this order. The
// password lives only as long as one login: whoever holds a copy clears it
// once the login was tried (Clear).
#pragma once

#include "PMString.h"

class DovaroAuthenticateInfo {
public:
    DovaroAuthenticateInfo() = default;
    DovaroAuthenticateInfo(const DovaroAuthenticateInfo&) = default;
    DovaroAuthenticateInfo& operator=(const DovaroAuthenticateInfo&) = default;
    virtual ~DovaroAuthenticateInfo() { Clear(); }

    // Empties the three texts.
    void Clear() {
        LoginURL.clear();
        UserID.clear();
        Password.clear();
    }

    PMString LoginURL;
    PMString UserID;
    PMString Password;
};
