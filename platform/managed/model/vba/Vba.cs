using System;
using System.Collections;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva.Vba
{
    /// <summary>A presentation's VBA project: its name, its code modules and the libraries it refers
    /// to. Its bytes are the model's saved form of the project alone, so reading them gives back
    /// the same modules, sources and references; bytes of anything else are refused.</summary>
    public partial class VbaProject : IVbaProject, IHolderOf
    {
        /// <summary>The presentation whose project this is, which tells it (never saved with the
        /// project, whose bytes hold the project alone).</summary>
        [NonSerialized] internal IPresentation Deck;

        object IHolderOf.Holder => Deck;

        private readonly VbaModuleCollection modules;
        private readonly VbaReferenceCollection references;

        /// <summary>A new project: its modules and references lie where it lies.</summary>
        public VbaProject()
        {
            modules = new VbaModuleCollection { Owner = this };
            references = new VbaReferenceCollection { Owner = this };
        }

        public VbaProject(byte[] data) : this()
        {
            if (data == null) throw new ArgumentNullException(nameof(data));
            try
            {
                Persistence.Load(data, this);
            }
            catch (System.IO.InvalidDataException e)
            {
                throw new System.IO.InvalidDataException("The bytes are not a VBA project's: " + e.Message, e);
            }
        }

        public string Name { get; private set; } = "VBAProject";

        public IVbaModuleCollection Modules => modules;

        public IVbaReferenceCollection References => references;

        public byte[] ToBinary() => Persistence.Save(this);
    }

    /// <summary>A code module: a name given when it was added and its source text. It lies where the
    /// modules that hold it lie.</summary>
    public partial class VbaModule : IVbaModule, IHeld<VbaModuleCollection>
    {
        /// <summary>The modules that hold it, or null once it is removed.</summary>
        [field: Link]
        internal VbaModuleCollection Owner { get; set; }

        VbaModuleCollection IHeld<VbaModuleCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        internal VbaModule(string name)
        {
            Name = name;
        }

        public string Name { get; private set; }

        public string SourceCode { get; set; } = "";
    }

    /// <summary>A project's modules in the order they were added; names are unique, compared
    /// without regard to case as VBA does.</summary>
    public partial class VbaModuleCollection : HoldingCollection<IVbaModule, VbaModuleCollection>, IVbaModuleCollection, IPart
    {
        /// <summary>The project whose modules these are, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        public IVbaModule AddEmptyModule(string name)
        {
            if (name == null) throw new ArgumentNullException(nameof(name));
            if (name.Length == 0) throw new ArgumentException("A module needs a name.", nameof(name));
            foreach (var module in this)
                if (string.Equals(module.Name, name, StringComparison.OrdinalIgnoreCase))
                    throw new ArgumentException("The project already has a module named '" + name + "'.", nameof(name));
            var added = new VbaModule(name);
            base.Add(added);
            return added;
        }

        /// <summary>Removes one of the project's modules; a module of no project, or of another, is
        /// refused rather than ignored.</summary>
        public new void Remove(IVbaModule value)
        {
            if (value == null) throw new ArgumentNullException(nameof(value));
            if (!base.Remove(value)) throw new ArgumentException("The module is not one of this project's.", nameof(value));
        }
    }

    /// <summary>A reference to an OLE type library: its name and its library ID. It lies where the
    /// references that hold it lie.</summary>
    public partial class VbaReferenceOleTypeLib : IVbaReferenceOleTypeLib, IHeld<VbaReferenceCollection>
    {
        /// <summary>The references that hold it, or null.</summary>
        [field: Link]
        internal VbaReferenceCollection Owner { get; set; }

        VbaReferenceCollection IHeld<VbaReferenceCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public VbaReferenceOleTypeLib(string name, string libid)
        {
            Name = name;
            Libid = libid;
        }

        public string Name { get; set; }

        public string Libid { get; set; }

        public IVbaReference AsIVbaReference => this;
    }

    /// <summary>A project's references in the order they were added; a reference added again is
    /// kept once.</summary>
    public partial class VbaReferenceCollection : HoldingCollection<IVbaReference, VbaReferenceCollection>, IVbaReferenceCollection, IPart
    {
        /// <summary>The project whose references these are, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        public new void Add(IVbaReference value)
        {
            if (value == null) throw new ArgumentNullException(nameof(value));
            if (!Contains(value)) base.Add(value);
        }
    }

    /// <summary>Makes projects: a new empty one, or one read from a project's bytes.</summary>
    public class VbaProjectFactory : IVbaProjectFactory, IApart
    {
        public static VbaProjectFactory Instance { get; } = new VbaProjectFactory();

        public IVbaProject CreateVbaProject() => new VbaProject();

        public IVbaProject ReadVbaProject(byte[] data) => new VbaProject(data);
    }

    /// <summary>Makes OLE type-library references that belong to no project until one adds them.</summary>
    public class VbaReferenceFactory : IVbaReferenceFactory, IApart
    {
        public static VbaReferenceFactory Instance { get; } = new VbaReferenceFactory();

        public IVbaReferenceOleTypeLib CreateOleTypeLibReference(string name, string libid) =>
            new VbaReferenceOleTypeLib(name, libid);
    }
}
