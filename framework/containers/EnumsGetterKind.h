#pragma once
// The common part of every enum getter kind: its kind name, its copy, and the designer-data walk over the
// fields it lists with ENGINE_FIELDS.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/containers/AbstractEnumsGetter.h"
#include "framework/containers/DesignerData.h"

namespace framework {

template <class Derived>
class EnumsGetterKind : public AbstractEnumsGetter {
public:
    std::string KindName() const override { return engine::ShortTypeName<Derived>(); }
    std::unique_ptr<AbstractEnumsGetter> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void OnBeforeSerialize() override {
        static_cast<Derived&>(*this).VisitFields([](const char*, auto& field) { DesignerData::Normalize(field); });
    }
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const override {
        static_cast<const Derived&>(*this).VisitFields([&](const char* name, const auto& field) {
            DesignerData::CheckInto(field, path + "." + name, problems);
        });
    }
};

}  // namespace framework
