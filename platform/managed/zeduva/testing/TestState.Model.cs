namespace Zelkor.WrpGen.Testing
{
    /// <summary>The model's process-wide state: the format factory's singleton anew, no font
    /// loaded, the prints of the parts that reads made taken (before that state changes under
    /// them), no audit of reads, the full work factor of a new encryption.</summary>
    public static partial class TestState
    {
        static partial void ResetModel()
        {
            System.Threading.Interlocked.Exchange(ref Zelkor.WrpGen.Interop.Changes.Before, null)?.Invoke();
            Zelkor.Zeduva.MadeOnRead.Audit.On = false;
            Zelkor.Zeduva.FormatFactory.Instance = new Zelkor.Zeduva.FormatFactory();
            Zelkor.Zeduva.FontsLoader.ClearCache();
            Zelkor.Zeduva.DeckFile.NewIterations = Zelkor.Zeduva.DeckFile.Iterations;
        }
    }
}
