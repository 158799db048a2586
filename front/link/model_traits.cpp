#include "front/link/model_traits.h"

#include <QList>

namespace vexo::front {

std::optional<ModelTraits> traitsOf(TDeviceModel model) {
    using enum TDeviceModel;
    struct Family {
        QList<TDeviceModel> models;
        ModelTraits traits;
    };
    static const Family families[] = {
        {{mc_KT_31, mc_KT_32, mc_KT_41, mc_KT_42, mc_KT_61, mc_KT_71, mc_KT_72}, {.maxKeys = 8}},
        {{mc_RV_11, mc_RV_12}, {.maxKeys = 6}},
        {{mc_RV_14}, {.maxKeys = 36}},
        {{mc_HQ_19}, {.maxPlu = 3000}},
        {{mc_NS_17, mc_NS_22, mc_NS_24, mc_NS_36, mc_NS_48, mc_NS_64, mc_GZ_43}, {.maxPlu = 200'000}},
        {{mc_NS_18, mc_NS_23, mc_NS_37}, {.maxPlu = 200'000, .profile = Profile::CurrencyExchange}},
    };
    for (const Family& family : families)
        if (family.models.contains(model))
            return family.traits;
    return std::nullopt;
}

} // namespace vexo::front
