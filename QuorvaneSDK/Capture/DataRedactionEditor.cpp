/*
 * Keeps the process-wide redaction list behind one mutex and builds one window's redactions at
 * capture time. collectRedactions walks the tagged views, drops the earlier SwiftUI reports from
 * the shared list, and asks the DataRedaction views to report again. It then appends what the list
 * holds to the walk's results.
 */
#include "QuorvaneSDK/Capture/DataRedactionEditor.h"

#include <mutex>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/View.h"

namespace QuorvaneSDK {
namespace {

std::mutex sharedMutex;
std::vector<DataRedactionInformation> sharedRedactions;

// Recurses below a tagged view as well, so a tagged view nested inside another adds its own
// rectangle. A view whose frame cannot be converted is skipped, but its subviews are still walked.
void appendTaggedViews(const QuorvanePlatform::View& view, const QuorvanePlatform::View& rootView,
                       std::vector<DataRedactionInformation>& records) {
    if (view.tag() == DataRedactionTag) {
        if (auto frame = view.convert(view.bounds(), rootView)) {
            records.push_back({DataRedactionInformation::SourceType::UIKit, *frame});
        }
    }
    for (const auto& subview : view.subviews()) appendTaggedViews(*subview, rootView, records);
}

}  // namespace

std::vector<DataRedactionInformation> DataRedactionEditor::redactions() {
    std::lock_guard lock(sharedMutex);
    return sharedRedactions;
}

void DataRedactionEditor::appendRedactions(const std::vector<DataRedactionInformation>& records) {
    std::lock_guard lock(sharedMutex);
    sharedRedactions.insert(sharedRedactions.end(), records.begin(), records.end());
}

void DataRedactionEditor::removeAllRedactions() {
    std::lock_guard lock(sharedMutex);
    sharedRedactions.clear();
}

std::vector<DataRedactionInformation> DataRedactionEditor::collectRedactions(
    const QuorvanePlatform::View& rootView) const {
    std::vector<DataRedactionInformation> records;
    appendTaggedViews(rootView, rootView, records);
    {
        std::lock_guard lock(sharedMutex);
        // Only SwiftUI entries are removed, so reports from earlier captures do not pile up.
        // Developer entries stay in the list.
        std::erase_if(sharedRedactions, [](const DataRedactionInformation& record) {
            return record.source == DataRedactionInformation::SourceType::SwiftUI;
        });
    }
    // Not under the lock: the views that answer append to the list.
    QuorvanePlatform::NotificationCenter::defaultCenter().post(quorvaneUpdateDataRedaction);
    // Takes a copy under the lock, so views that append from other threads cannot change the list
    // during the insert.
    auto shared = redactions();
    records.insert(records.end(), shared.begin(), shared.end());
    return records;
}

}  // namespace QuorvaneSDK
