using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What the factory tells of a file or stream: the document properties of the presentation read
    /// from it (none for information that read nothing). The model encrypts and protects nothing: the
    /// source is not encrypted, has no password and is not write-protected, no password checks out,
    /// its format reads as AUTO, and writing or updating does nothing.
    /// </summary>
    public partial class PresentationInfo : IPresentationInfo
    {
        private readonly IDocumentProperties properties;

        public PresentationInfo() { }

        internal PresentationInfo(IDocumentProperties properties) => this.properties = properties;

        public void WriteBindedPresentation(Stream stream) { }

        public void WriteBindedPresentation(string file) { }

        public bool CheckPassword(string password) => false;

        public bool CheckWriteProtection(string password) => false;

        public IDocumentProperties ReadDocumentProperties() => properties;

        public void UpdateDocumentProperties(IDocumentProperties document_properties) { }

        public bool IsEncrypted { get; }

        public bool IsPasswordProtected { get; }

        public NullableBool IsWriteProtected { get; }

        public LoadFormat LoadFormat { get; }
    }
}
