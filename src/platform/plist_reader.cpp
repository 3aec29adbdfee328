#include "platform/plist_reader.h"
#include "platform/files.h"

#include <plist/plist.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace vorlane {

namespace {

QVariant fromNode(plist_t node, int depth) {
    if (!node || depth > 256) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return bool(b);
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return qint64(v);
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
    }
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        QString r = QString::fromUtf8(s ? s : "");
        free(s);
        return r;
    }
    case PLIST_DATA: {
        char* d = nullptr;
        uint64_t len = 0;
        plist_get_data_val(node, &d, &len);
        QByteArray r(d, qsizetype(len));
        free(d);
        return r;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Property-list dates count from 2001-01-01.
        return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(sec) * 1000 + usec / 1000);
    }
    case PLIST_ARRAY: {
        QVariantList l;
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) l << fromNode(plist_array_get_item(node, i), depth + 1);
        return l;
    }
    case PLIST_DICT: {
        QVariantMap m;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        char* key = nullptr;
        plist_t val = nullptr;
        for (;;) {
            plist_dict_next_item(node, it, &key, &val);
            if (!key) break;
            m.insert(QString::fromUtf8(key), fromNode(val, depth + 1));
            free(key);
            key = nullptr;
        }
        free(it);
        return m;
    }
    default: return {};
    }
}

plist_t toNode(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return plist_new_bool(v.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return plist_new_uint(uint64_t(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return plist_new_real(v.toDouble());
    case QMetaType::QByteArray: {
        QByteArray b = v.toByteArray();
        return plist_new_data(b.constData(), uint64_t(b.size()));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t a = plist_new_array();
        for (const QVariant& e : v.toList()) plist_array_append_item(a, toNode(e));
        return a;
    }
    case QMetaType::QVariantMap: {
        plist_t d = plist_new_dict();
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            plist_dict_set_item(d, it.key().toUtf8().constData(), toNode(it.value()));
        return d;
    }
    default: return plist_new_string(v.toString().toUtf8().constData());
    }
}

}  // namespace

std::optional<QVariant> readPlistData(const QByteArray& data, QString* error) {
    plist_t root = nullptr;
    if (data.isEmpty()) {
        if (error) *error = QStringLiteral("empty property list");
        return std::nullopt;
    }
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    if (!root) {
        if (error) *error = QStringLiteral("not a property list");
        return std::nullopt;
    }
    QVariant v = fromNode(root, 0);
    plist_free(root);
    return v;
}

std::optional<QVariant> readPlistFile(const QString& path, QString* error) {
    const std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::smallFile, error);
    if (!bytes) return std::nullopt;
    return readPlistData(*bytes, error);
}

QByteArray plistXml(const QVariant& value) {
    plist_t root = toNode(value);
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(root, &xml, &len);
    QByteArray r(xml, qsizetype(len));
    free(xml);
    plist_free(root);
    return r;
}

bool writePlistFile(const QString& path, const QVariant& value, QString* error) {
    return writeFileAtomically(path, plistXml(value), error);
}

}  // namespace vorlane
