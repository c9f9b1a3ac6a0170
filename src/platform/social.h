// The social service. The game only starts it.
#pragma once

namespace Platform {

class Social {
public:
    void Initialize() { m_initialized = true; }
    bool IsInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

Social& GetSocial();

} // namespace Platform
