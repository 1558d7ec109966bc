using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What the factory tells of a file or stream without opening a sealed deck: the format a deck
    /// was saved as (UNKNOWN for bytes that are no saved deck), whether it is encrypted (and so needs
    /// a password), whether a password opens it, and its document properties: those of the deck read,
    /// of a sealed deck those it keeps in the clear (refused where they are encrypted too), none for
    /// bytes that are no deck. Whether a deck is write-protected, and a write-protection password,
    /// are known only of a deck in the clear (a sealed one reads NOT_DEFINED and checks no password).
    /// Information of no source is that of a new presentation. Writing or updating does nothing.
    /// </summary>
    public partial class PresentationInfo : IPresentationInfo, IApart
    {
        private readonly DeckFile.Examined examined;
        private readonly IDocumentProperties properties;
        private readonly ProtectionManager protection;

        public PresentationInfo() => examined = new DeckFile.Examined();

        internal PresentationInfo(Presentation deck)
        {
            examined = new DeckFile.Examined { Saved = true, Format = LoadFormat.AUTO };
            properties = deck.DocumentProperties;
            protection = (ProtectionManager)deck.ProtectionManager;
        }

        internal PresentationInfo(byte[] data)
        {
            examined = DeckFile.Examine(data);
            if (!examined.Saved) return;
            if (examined.Encrypted)
            {
                if (examined.Properties == null) return;
                var read = new DocumentProperties();
                Persistence.Load(examined.Properties, read);
                properties = read;
                return;
            }
            var deck = new Presentation();
            deck.Load(data, null);
            properties = deck.DocumentProperties;
            protection = (ProtectionManager)deck.ProtectionManager;
        }

        public void WriteBindedPresentation(Stream stream) { }

        public void WriteBindedPresentation(string file) { }

        public bool CheckPassword(string password) => examined.Opens(password, out _);

        public bool CheckWriteProtection(string password) => protection?.CheckWriteProtection(password) ?? false;

        public IDocumentProperties ReadDocumentProperties() =>
            properties == null && examined.Encrypted
                ? throw new InvalidPasswordException("The document properties are encrypted with the presentation.")
                : properties;

        public void UpdateDocumentProperties(IDocumentProperties document_properties) { }

        public bool IsEncrypted => examined.Encrypted;

        public bool IsPasswordProtected => examined.Encrypted;

        public NullableBool IsWriteProtected =>
            protection == null ? NullableBool.NOT_DEFINED : protection.IsWriteProtected ? NullableBool.TRUE : NullableBool.FALSE;

        public LoadFormat LoadFormat => examined.Format;
    }
}
