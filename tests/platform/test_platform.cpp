#include "platform/bundle.h"
#include "platform/files.h"
#include "platform/plist_reader.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vorlane;

TEST(Files, AtomicWriteReplacesWholeAndMapReadsBack) {
    QTemporaryDir d;
    const QString p = d.filePath("out.txt");
    ASSERT_TRUE(writeFileAtomically(p, "first"));
    ASSERT_TRUE(writeFileAtomically(p, "second"));
    MappedFile m(p);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.view(), "second");
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 1);  // no temporary left
    QString err;
    EXPECT_FALSE(writeFileAtomically(d.filePath("no/such/folder/x"), "x", &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(MappedFile(d.filePath("missing")).ok());
    EXPECT_FALSE(MappedFile(d.path()).ok());
    test::writeFile(d.filePath("empty"), "");
    MappedFile e(d.filePath("empty"));
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(e.size(), 0u);
}

TEST(Plist, RoundTripAndDamage) {
    QTemporaryDir d;
    QVariantMap m{{"CFBundleExecutable", "mameosx"}, {"count", qint64(3)}, {"on", true},
                  {"list", QVariantList{"a", 1.5}}};
    ASSERT_TRUE(writePlistFile(d.filePath("a.plist"), m));
    auto back = readPlistFile(d.filePath("a.plist"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toMap().value("CFBundleExecutable").toString(), "mameosx");
    EXPECT_EQ(back->toMap().value("count").toLongLong(), 3);
    EXPECT_EQ(back->toMap().value("list").toList().value(1).toDouble(), 1.5);
    test::writeFile(d.filePath("bad.plist"), "<plist><dict><key>x</key>");
    QString err;
    EXPECT_FALSE(readPlistFile(d.filePath("bad.plist"), &err).has_value());
    EXPECT_FALSE(readPlistData({}).has_value());
}

TEST(Bundle, ExecutableNamedByInfoPlist) {
    QTemporaryDir d;
    const QString app = d.filePath("MAME OS X.app");
    QDir().mkpath(app + "/Contents/MacOS");
    writePlistFile(app + "/Contents/Info.plist", QVariantMap{{"CFBundleExecutable", "MAME OS X"}});
    EXPECT_EQ(bundleExecutable(app), "");  // executable missing
    const QString exe = test::writeFile(app + "/Contents/MacOS/MAME OS X", "#!/bin/sh\n");
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    EXPECT_EQ(bundleExecutable(app), exe);
    EXPECT_EQ(bundleExecutable(exe), exe);  // a plain executable answers itself
    QFile::remove(app + "/Contents/Info.plist");
    EXPECT_EQ(bundleExecutable(app), "");
    EXPECT_EQ(bundleExecutable(d.filePath("none")), "");
}
