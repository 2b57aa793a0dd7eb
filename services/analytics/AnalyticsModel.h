#pragma once
// Finds the scene's analytics start-up component and tells whether the game reports events.
#include "core/Game.h"
#include "services/analytics/InsightSDK.h"

namespace game {

class AnalyticsModel : public Behaviour {
public:
    // The cached component; looked up again among the loaded scenes when none is cached or
    // the cached one was destroyed (null when there is none).
    InsightSDK* GetInsightSDK();
    // Whether the component exists and switches reporting on (whether the service started aside).
    bool InsightAnaliticsInited() {
        InsightSDK* sdk = GetInsightSDK();
        return sdk && sdk->IsAnalyticsEnabled;
    }

private:
    Handle<InsightSDK> _insightSDK;
};

}  // namespace game
