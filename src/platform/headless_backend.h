// The headless backend: no display, no sound device. Every request is already
// in the world's log, which is all a headless run needs of it; the adverts go
// through the same advert layer as in the window.
#pragma once

#include "engine/services.h"
#include "platform/ad_service.h"

namespace platform {

class HeadlessBackend : public eng::Backend {
public:
    void adInit(const std::string& unitId) override {
        ads_.init(unitId.empty() ? AdService::configuredUnitId() : unitId);
    }
    void adLoad() override { ads_.load(); }
    void adShow() override { ads_.show(); }
    const AdService& ads() const { return ads_; }

private:
    AdService ads_;
};

}  // namespace platform
