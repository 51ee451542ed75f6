// One print company offering its products through the service: its id (the
// last path segment of its product and taxonomy requests, and the name of
// its local logo file), its own order server, its code, and its logo as the
// service gives it and as downloaded.
#pragma once

#include "IDFile.h"
#include "PMString.h"

class DovaroMaker {
public:
    DovaroMaker() = default;
    DovaroMaker(const DovaroMaker&) = default;
    DovaroMaker& operator=(const DovaroMaker&) = default;
    virtual ~DovaroMaker() = default;

    void SetId(PMString id) { Id = id; }
    void SetServerAddress(PMString address) { ServerAddress = address; }
    void SetCode(PMString code) { Code = code; }
    PMString GetId() const { return Id; }
    PMString GetServerAddress() const { return ServerAddress; }
    PMString GetCode() const { return Code; }
    PMString GetLogoAddress() const { return LogoAddress; }

    PMString Id;
    PMString ServerAddress;  // the cart and price requests go here
    PMString Code;           // looked up by FindMakerServerByCode; copied into orders and templates
    PMString LogoAddress;    // as the reply gives it (slashes may come escaped)
    IDFile LogoFile;         // set once the logo was downloaded
};
