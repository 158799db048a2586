// A description class for each row of the model table, for code that knows its model when it is written.
#pragma once

#include "models/model_description.h"

namespace vexo {

template <int Number>
class DescriptionOf : public ModelDescription {
public:
    DescriptionOf() : ModelDescription(*modelByNumber(Number)) {}
};

using TROU_KT31 = DescriptionOf<1>;
using TROU_KT41 = DescriptionOf<2>;
using TROU_KT61 = DescriptionOf<3>;
using TROU_KT71 = DescriptionOf<4>;
using TROU_RV11 = DescriptionOf<5>;
using TROU_RV14 = DescriptionOf<6>;
using TROU_NS17 = DescriptionOf<7>;
using TROU_NS22 = DescriptionOf<8>;
using TROU_NS36 = DescriptionOf<9>;
using TROU_HQ19 = DescriptionOf<10>;
using TROU_NS18 = DescriptionOf<11>;
using TROU_NS23 = DescriptionOf<12>;
using TROU_NS37 = DescriptionOf<13>;
using TROU_NS64 = DescriptionOf<14>;
using TROU_KT32 = DescriptionOf<15>;
using TROU_GZ_43 = DescriptionOf<16>;
using TROU_RV12 = DescriptionOf<17>;
using TROU_KT42 = DescriptionOf<18>;
using TROU_KT72 = DescriptionOf<19>;
using TROU_NS24 = DescriptionOf<20>;
using TROU_NS48 = DescriptionOf<21>;

} // namespace vexo
