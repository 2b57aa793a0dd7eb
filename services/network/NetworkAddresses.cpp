/*
 * Checks the network settings and passes the request limits to the shared Http object. Validate
 * reports each problem under the name of its field, while ApplyRequestLimits copies the values
 * without checking them.
 */
#include "services/network/NetworkAddresses.h"

#include <cmath>

#include "engine/net/Http.h"
#include "engine/net/HttpAddress.h"

namespace game {

void NetworkAddresses::ApplyRequestLimits() const {
    HttpOptions options;
    options.connectTimeoutSeconds = connectTimeoutSeconds;
    options.readTimeoutSeconds = readTimeoutSeconds;
    // The cast relies on the range kept by Validate: a negative int would turn into a huge cap.
    options.maxBodyBytes = static_cast<std::size_t>(maxAnswerBytes);
    Http::Current().SetOptions(options);
}

void NetworkAddresses::Validate(ReadContext& context) const {
    const auto address = [&](const std::string& value, const char* name) {
        if (value.empty()) return;
        std::string problem;
        if (!HttpAddress::Parse(value, &problem)) context.At(name, [&] { context.Fail(problem); });
    };
    address(_serverAdress, "_serverAdress");
    address(kURL, "kURL");
    address(_pathAndroid, "_pathAndroid");
    address(_pathIPhone, "_pathIPhone");
    address(_pathStoreAndroid, "_pathStoreAndroid");
    address(_pathStoreIOs, "_pathStoreIOs");
    // A time-out of zero would wait for ever; over a minute stalls the store's video button.
    const auto seconds = [&](double value, const char* name) {
        // The finite test is needed for NaN, which would pass both comparisons.
        if (!std::isfinite(value) || value <= 0 || value > 60)
            context.At(name, [&] { context.Fail("must be a number of seconds above 0 and at most 60"); });
    };
    seconds(connectTimeoutSeconds, "connectTimeoutSeconds");
    seconds(readTimeoutSeconds, "readTimeoutSeconds");
    // The default of 256 * 1024 = 262144 bytes lies well inside this range.
    if (maxAnswerBytes < 1 || maxAnswerBytes > 16 * 1024 * 1024)
        context.At("maxAnswerBytes", [&] { context.Fail("must be a number of bytes from 1 to 16777216"); });
}

}  // namespace game
