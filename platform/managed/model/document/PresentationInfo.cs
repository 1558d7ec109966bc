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
    /// Information of no source is that of a new presentation.
    /// <para>The information is bound to the deck it read: each read of its document properties is
    /// a copy of them, an update makes the bound deck's properties those given, and a write writes
    /// the bound deck, with its properties as updated and all else as it was, in the format it was
    /// saved as (a new presentation's as PPTX). A sealed deck cannot take new properties without its
    /// password, so it is written as it came; bytes that are no deck can be neither updated nor
    /// written.</para>
    /// </summary>
    public partial class PresentationInfo : IPresentationInfo, IApart
    {
        private readonly DeckFile.Examined examined;
        private readonly IDocumentProperties properties;
        private readonly ProtectionManager protection;

        /// <summary>The deck bound, where it is in the clear (or new), else null.</summary>
        private readonly Presentation deck;

        /// <summary>The bytes of a sealed deck, which a write gives back as they are.</summary>
        private readonly byte[] sealedBytes;

        public PresentationInfo() => examined = new DeckFile.Examined();

        internal PresentationInfo(Presentation deck)
        {
            examined = new DeckFile.Examined { Saved = true, Format = LoadFormat.AUTO };
            this.deck = deck;
            properties = deck.DocumentProperties;
            protection = (ProtectionManager)deck.ProtectionManager;
        }

        internal PresentationInfo(byte[] data)
        {
            examined = DeckFile.Examine(data);
            if (!examined.Saved) return;
            if (examined.Encrypted)
            {
                sealedBytes = data;
                if (examined.Properties == null) return;
                var read = new DocumentProperties();
                Persistence.Load(examined.Properties, read);
                properties = read;
                return;
            }
            deck = new Presentation();
            deck.Load(data, null);
            properties = deck.DocumentProperties;
            protection = (ProtectionManager)deck.ProtectionManager;
        }

        public void WriteBindedPresentation(Stream stream)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            byte[] bytes = Written();
            stream.Write(bytes, 0, bytes.Length);
        }

        public void WriteBindedPresentation(string file) =>
            FilePaths.Replace(file ?? throw new ArgumentNullException(nameof(file)), nameof(file), Written());

        /// <summary>The bytes a write gives: the bound deck saved as it was saved before.</summary>
        private byte[] Written()
        {
            if (sealedBytes != null) return sealedBytes;
            if (deck == null) throw NoDeck("written");
            var format = examined.Format == LoadFormat.AUTO ? Export.SaveFormat.PPTX
                : (Export.SaveFormat)Enum.Parse(typeof(Export.SaveFormat), examined.Format.ToString());
            using var bytes = new MemoryStream();
            deck.Save(bytes, format);
            return bytes.ToArray();
        }

        public bool CheckPassword(string password) => examined.Opens(password, out _);

        public bool CheckWriteProtection(string password) => protection?.CheckWriteProtection(password) ?? false;

        public IDocumentProperties ReadDocumentProperties() =>
            properties == null && examined.Encrypted
                ? throw new InvalidPasswordException("The document properties are encrypted with the presentation.")
                : ((DocumentProperties)properties)?.CloneT();

        public void UpdateDocumentProperties(IDocumentProperties document_properties)
        {
            if (document_properties == null) throw new ArgumentNullException(nameof(document_properties));
            if (sealedBytes != null)
                throw new InvalidOperationException(
                    "The presentation is encrypted: its document properties cannot be written without its password.");
            if (deck == null) throw NoDeck("updated");
            if (!(document_properties is DocumentProperties given))
                throw new ArgumentException("The document properties are not of this library.", nameof(document_properties));
            ((DocumentProperties)deck.DocumentProperties).Take(given);
        }

        private static InvalidOperationException NoDeck(string what) =>
            new InvalidOperationException($"The source is no saved presentation: there is none to be {what}.");

        public bool IsEncrypted => examined.Encrypted;

        public bool IsPasswordProtected => examined.Encrypted;

        public NullableBool IsWriteProtected =>
            protection == null ? NullableBool.NOT_DEFINED : protection.IsWriteProtected ? NullableBool.TRUE : NullableBool.FALSE;

        public LoadFormat LoadFormat => examined.Format;
    }
}
