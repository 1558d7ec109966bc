using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A presentation of the model: it owns itself as a component, keeps its date and records
    /// its disposal (the last disposal, readable by tests).
    /// </summary>
    public partial class Presentation : IPresentation
    {
        public Presentation() => CurrentDateTime = new DateTime(2026, 1, 1);

        public DateTime CurrentDateTime { get; set; }

        public IDigitalSignatureCollection DigitalSignatures { get; } = new DigitalSignatureCollection();

        public bool Disposed { get; private set; }

        IPresentation IPresentationComponent.Presentation => this;

        IPresentationComponent IPresentation.AsIPresentationComponent => this;

        IDisposable IPresentation.AsIDisposable => this;

        public void JoinPortionsWithSameFormatting()
        {
            EntryHooks.Called?.Invoke("Presentation.JoinPortionsWithSameFormatting");
        }

        public void Dispose()
        {
            EntryHooks.Called?.Invoke("Presentation.Dispose");
            Disposed = true;
        }
    }
}
