#pragma once

// The seed corpus each fuzz target starts from: for picture_fit every sample picture of the
// tests, whole and damaged, of every kind read (turned, transparent and animated ones too), and
// the mutation seeds in testdata/; for the conversions a few inputs that reach every
// operation. Made in code, so the seeds follow the samples.

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

namespace picturecraft::fuzz {

struct Seed {
    std::string name;  // a file and test-name fragment: "rgb24_bitmap"
    QByteArray bytes;
};

// The seeds of the target named `target`; `testData` is the project's testdata/ folder.
std::vector<Seed> seedsFor(const std::string& target, const QString& testData);

}  // namespace picturecraft::fuzz
