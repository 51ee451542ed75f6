#include "ViewBuilder.h"

#include "HostQuery.h"
#include "HostRecorder.h"

namespace ViewBuilder {

IControlView* Build(const WidgetRecord& w, PluginID plugin, const std::string& where) {
    HostObject* obj = Registry::NewObject(w.cls);
    if (!obj) {
        HostRecorder::AddFailure(where + ": no widget of class " + Registry::ClassName(w.cls));
        return nil;
    }
    InterfacePtr<IControlView> view = HostQuery<IControlView>(obj);
    obj->Release();
    if (!view) {
        HostRecorder::AddFailure(where + ": class " + Registry::ClassName(w.cls) + " is not a widget");
        return nil;
    }
    view->SetWidgetID(w.id);
    view->SetRsrcPluginID(plugin);
    if (w.frame) view->SetFrame(*w.frame, kFalse);
    if (w.picture) view->SetRsrcID(w.picture);
    if (!w.entries.empty())
        if (auto list = HostQuery<IStringListControlData>(view))
            for (const std::string& e : w.entries)
                list->AddString(PMString(e), IStringListControlData::kEnd, kFalse, kFalse);
    if (w.selected)
        if (auto dd = HostQuery<IDropDownListController>(view)) dd->Select(*w.selected, kFalse, kFalse);
    if (w.text)
        if (auto text = HostQuery<ITextControlData>(view)) text->SetString(PMString(*w.text), kFalse, kFalse);
    if (w.checked)
        if (auto tri = HostQuery<ITriStateControlData>(view)) tri->Select(kFalse, kFalse);
    if (w.range)
        if (auto value = HostQuery<ITextValue>(view)) value->SetRange(w.range->first, w.range->second, kTrue);
    if (!w.enabled) view->Disable(kFalse);
    if (!w.visible) view->Hide();
    if (!w.children.empty()) {
        auto panel = HostQuery<IPanelControlData>(view);
        for (const WidgetRecord& c : w.children) {
            InterfacePtr<IControlView> child(Build(c, plugin, where));
            if (!child) return nil;
            if (panel) panel->AddWidget(child, -1, kFalse);
        }
    }
    return view.forget();
}

}  // namespace ViewBuilder
