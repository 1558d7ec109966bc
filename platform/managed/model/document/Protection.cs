using System;
using System.Runtime.InteropServices;
using System.Security.Cryptography;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The protection settings of a presentation. Encryption and write protection each keep their
    /// password only as a salted hash (PBKDF2 with SHA-256 over a random salt of its own), so a
    /// password can be checked but never read back: the encryption password reads null. Nothing
    /// is really encrypted. A null password is refused; encrypting with an empty one removes the
    /// encryption, as an empty password protects nothing. The state lives in plain fields (the
    /// salts and hashes, null while a protection is off, and two flags), so that a copy of the
    /// model's fields keeps it.
    /// </summary>
    public partial class ProtectionManager : IProtectionManager
    {
        private const int SaltSize = 16;
        private const int HashSize = 32;
        private const int Iterations = 100_000;

        private byte[] encryptionSalt;
        private byte[] encryptionHash;
        private byte[] writeProtectionSalt;
        private byte[] writeProtectionHash;

        public void Encrypt(string encryptionPassword)
        {
            if (encryptionPassword == null) throw new ArgumentNullException(nameof(encryptionPassword));
            if (encryptionPassword.Length == 0)
                RemoveEncryption();
            else
                (encryptionSalt, encryptionHash) = Salted(encryptionPassword);
        }

        public void RemoveEncryption() => (encryptionSalt, encryptionHash) = (null, null);

        public void SetWriteProtection(string password) =>
            (writeProtectionSalt, writeProtectionHash) = Salted(password ?? throw new ArgumentNullException(nameof(password)));

        public void RemoveWriteProtection() => (writeProtectionSalt, writeProtectionHash) = (null, null);

        /// <summary>Whether the password is the write protection's; false while there is none.</summary>
        public bool CheckWriteProtection(string password) =>
            password != null && writeProtectionHash != null &&
            CryptographicOperations.FixedTimeEquals(Hash(password, writeProtectionSalt), writeProtectionHash);

        public bool EncryptDocumentProperties { get; set; }

        public bool IsEncrypted => encryptionHash != null;

        public bool IsOnlyDocumentPropertiesLoaded => false;

        public bool IsWriteProtected => writeProtectionHash != null;

        public string EncryptionPassword => null;

        public bool ReadOnlyRecommended { get; set; }

        private static (byte[] Salt, byte[] Hash) Salted(string password)
        {
            byte[] salt = RandomNumberGenerator.GetBytes(SaltSize);
            return (salt, Hash(password, salt));
        }

        // Over the password's UTF-16 code units as they are, so that passwords differing in a lone
        // surrogate (which a text encoding would replace) never hash alike.
        private static byte[] Hash(string password, byte[] salt) =>
            Rfc2898DeriveBytes.Pbkdf2(MemoryMarshal.AsBytes(password.AsSpan()), salt, Iterations,
                HashAlgorithmName.SHA256, HashSize);
    }
}
