/*
 * Keeps a list of id and login records, read from JSON through the config base, and hands them out
 * behind read-only interfaces. Callers get pointers into the list itself, which stop being valid
 * once Unload destroys the loaded config.
 */
#pragma once
// The names of made-up opponents: a small users database read by the opponent profile.
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"

namespace data {

class IUser {
public:
    virtual ~IUser() = default;
    virtual int Id() const = 0;
    virtual const std::string& Login() const = 0;
};

class IUsersDatabase {
public:
    virtual ~IUsersDatabase() = default;
    virtual std::vector<const IUser*> GetUsers() const = 0;
    virtual const IUser* GetUserById(int id) const = 0;
};

class FakeUsersConfig : public AbstractConfig<FakeUsersConfig>, public IUsersDatabase {
public:
    class User : public IUser {
    public:
        User() = default;
        explicit User(int id) : _id(id) {}
        User(int id, std::string login) : _id(id), _login(std::move(login)) {}
        int Id() const override { return _id; }
        const std::string& Login() const override { return _login; }

        // These names are also the JSON keys, so renaming a field means changing the asset.
        ENGINE_FIELDS(_id, _login)

    private:
        int _id = 0;
        std::string _login;
    };

    std::vector<const IUser*> GetUsers() const override {
        std::vector<const IUser*> out;
        // Taken by reference so that each pointer leads to the stored user, not to a short-lived
        // loop copy.
        for (const auto& u : _users) out.push_back(&u);
        return out;
    }
    // The first user with the id, or nullptr.
    const IUser* GetUserById(int id) const override {
        for (const auto& u : _users)
            if (u.Id() == id) return &u;
        return nullptr;
    }

    ENGINE_FIELDS(_users)

private:
    std::vector<User> _users;
};

}  // namespace data
