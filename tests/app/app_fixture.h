#pragma once

// A fixture for tests of the whole application: the default catalogue file
// is removed before and after each test, and the application under test
// ends before the settings and the scripted platform it uses.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include "app/application.h"
#include "app/program_services.h"
#include "catalogue/catalogue_store.h"
#include "test_support.h"

namespace vorlane {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        path = CatalogueStore::defaultCatalogueFile();
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
    }
    void TearDown() override {
        app.reset();
        QFile::remove(path);
    }
    ScopedFakePlatform fake;
    test::TempSettings settings;
    QString path;
    ProgramServices services;
    std::unique_ptr<Application> app;
};

}  // namespace vorlane
