// The data plug-ins keep with a document.
#include "DocDataBase.h"
#include "DocImpl.h"
#include "DocImplIDs.h"
#include "PlugInDocumentData.h"

namespace {

class PlugInDocumentDataImpl : public DocImpl<IPlugInDocumentData> {
public:
    explicit PlugInDocumentDataImpl(IPMUnknown* boss) : DocImpl<IPlugInDocumentData>(boss) {}
    std::string Get(const std::string& owner) const override {
        hostdoc::Document* doc = Doc();
        if (!doc) return std::string();
        auto it = doc->pluginData.find(owner);
        return it == doc->pluginData.end() ? std::string() : it->second;
    }
    // An empty string is never stored: it erases the owner's entry, so a later Get answers the
    // same as for an owner that was never set.
    void Set(const std::string& owner, const std::string& data) override {
        hostdoc::Document* doc = Doc();
        if (!doc) return;
        if (data.empty())
            doc->pluginData.erase(owner);
        else
            doc->pluginData[owner] = data;
        // Set for any call that found a document, even one that erased an absent owner or stored
        // equal data.
        doc->modified = true;
    }
};
HOST_IMPLEMENTATION(PlugInDocumentDataImpl, kPlugInDocumentDataImpl);

}  // namespace
