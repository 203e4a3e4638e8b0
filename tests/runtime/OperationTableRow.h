#pragma once

// The shape of one row of an operation table: what a client's operation must send, written
// apart from its descriptor so that the two are checked against each other. Argument types:
// "String", "Bool", "Int64", "File" or a record's name; results: "Void", "String", "Int64", a
// record's name, or "[Record]" for a list of records.

#include <string_view>
#include <vector>

namespace operation_table {

enum class Travel { path, query, body, form };

struct Argument {
    std::string_view label;
    Travel travel;
    std::string_view type;
};

struct Row {
    std::string_view group;
    std::string_view name;
    std::string_view method;
    std::string_view path;
    std::vector<Argument> arguments;
    std::string_view contentType;  // empty: the operation sets none of its own
    std::string_view result;
    bool requiresAuthentication;
};

constexpr auto Path = Travel::path;
constexpr auto Query = Travel::query;
constexpr auto Body = Travel::body;
constexpr auto Form = Travel::form;
constexpr std::string_view json = "application/json";
constexpr std::string_view multipart = "multipart/form-data";
constexpr std::string_view none = "";

constexpr std::string_view travelName(Travel travel) {
    switch (travel) {
    case Travel::path: return "path";
    case Travel::query: return "query";
    case Travel::body: return "body";
    case Travel::form: return "form";
    }
    return "?";
}

}  // namespace operation_table
